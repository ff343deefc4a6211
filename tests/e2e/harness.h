#pragma once
// End-to-end harness: starts copies of the real kaeru.exe, finds its windows
// and drives them as a user would, with the real pointer and keyboard; reads
// screen pixels, captions and the program's message boxes and dialogs.
//
// Texts given to and returned by the harness are UTF-8. The program's own
// texts are read with the ANSI messages and decoded from code page 932, so a
// text that was not CP932 on the program's side does not compare equal.
//
// One include for the suites; each concern has its own header and file.

#include "tests/e2e/harness_files.h"
#include "tests/e2e/harness_input.h"
#include "tests/e2e/harness_pixels.h"
#include "tests/e2e/harness_program.h"
#include "tests/e2e/harness_texts.h"
#include "tests/e2e/harness_windows.h"
