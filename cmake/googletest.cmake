# googletest for the Windows-side tests: built from Debian's sources for the
# MinGW cross build (once, whichever test folder asks first), or found on the
# system elsewhere. Sets KAERU_GTEST_MAIN and KAERU_GTEST to the targets to
# link, or leaves them empty when there is no googletest.
set(KAERU_GTEST_SOURCE /usr/src/googletest CACHE PATH "googletest sources to build with the tests")
if(TARGET gtest)
    set(KAERU_GTEST_MAIN gtest_main)
    set(KAERU_GTEST gtest)
elseif(EXISTS ${KAERU_GTEST_SOURCE}/CMakeLists.txt)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${KAERU_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("#include <mutex>\nstd::mutex m;\nint main() {}" KAERU_HAS_STD_MUTEX)
    if(NOT KAERU_HAS_STD_MUTEX)
        # googletest needs std::mutex for one class; see the header in there.
        target_include_directories(gtest BEFORE PUBLIC
            ${PROJECT_SOURCE_DIR}/tests/gtest_win32_threads)
    endif()
    set(KAERU_GTEST_MAIN gtest_main)
    set(KAERU_GTEST gtest)
else()
    find_package(GTest)
    if(GTest_FOUND)
        set(KAERU_GTEST_MAIN GTest::gtest_main)
        set(KAERU_GTEST GTest::gtest)
    endif()
endif()
