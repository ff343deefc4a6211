#pragma once
// The single entry: the one file or folder the path field names, once the
// request passed its checks.

#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"
#include "core/engine/collect/collected.h"
#include "core/engine/collect/request_validation.h"

#include <string>

namespace kaeru {

// The entry `found` to `newExt`, its names asked of the file system name by
// name.
Refused singleEntry(const EngineContext& cx, const FoundEntry& found, const std::string& newExt,
                    Collected& run);

} // namespace kaeru
