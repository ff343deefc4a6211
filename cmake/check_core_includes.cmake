# Fails when a file of the portable core reaches the Win32 layer or the
# Windows headers. Run at configure time and before every build of the core:
#   cmake -DKAERU_CORE_DIR=<core folder> -P check_core_includes.cmake
file(GLOB_RECURSE sources "${KAERU_CORE_DIR}/*.h" "${KAERU_CORE_DIR}/*.cpp")
set(offenders "")
foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        string(TOLOWER "${line}" lower)
        # Either separator: a Windows-hosted build reads the same sources.
        if(lower MATCHES "[<\"](win[/\\\\]|app[/\\\\]main|windows\\.h|winuser\\.h|winbase\\.h|windef\\.h)")
            list(APPEND offenders "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "The portable core must not include Win32 code:\n  ${text}")
endif()
