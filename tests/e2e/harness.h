#pragma once
// End-to-end harness: starts copies of the real kaeru.exe, finds its windows
// and drives them as a user would, with the real pointer and keyboard; reads
// screen pixels, captions and the program's message boxes and dialogs.
//
// Texts given to and returned by the harness are UTF-8. The program's own
// texts are read and set with the wide messages and drawn with the wide GDI
// calls, so any character a window holds compares as itself; only the files
// the program writes in code page 932 (the report) are compared as bytes.
//
// One include for the suites; each concern has its own header and file.

#include "tests/e2e/harness_files.h"
#include "tests/e2e/harness_input.h"
#include "tests/e2e/harness_pixels.h"
#include "tests/e2e/harness_program.h"
#include "tests/e2e/harness_texts.h"
#include "tests/e2e/harness_windows.h"
