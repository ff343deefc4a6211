# googletest for the tests. A cross build compiles it from Debian's sources
# (once, whichever test folder asks first); a build on its own host takes an
# installed one (find_package: Debian's libgtest-dev, or on Windows one named by
# -DCMAKE_PREFIX_PATH or vcpkg) and falls back to the sources. Sets
# KAERU_GTEST_MAIN and KAERU_GTEST to the targets to link, or leaves them empty
# when there is no googletest.
set(KAERU_GTEST_SOURCE /usr/src/googletest CACHE PATH "googletest sources to build with the tests")

macro(kaeru_gtest_from_source)
    if(WIN32)
        # MinGW-w64's win32 thread model has no pthreads.
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    # The same static C runtime as the project under MSVC: googletest's own
    # CMake file leaves policy CMP0091 unset, so give it the new behaviour.
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(CMAKE_POLICY_DEFAULT_CMP0091 NEW)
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
endmacro()

set(KAERU_GTEST_MAIN "")
set(KAERU_GTEST "")
if(TARGET gtest)
    set(KAERU_GTEST_MAIN gtest_main)
    set(KAERU_GTEST gtest)
elseif(CMAKE_CROSSCOMPILING AND EXISTS ${KAERU_GTEST_SOURCE}/CMakeLists.txt)
    kaeru_gtest_from_source()
else()
    find_package(GTest QUIET)
    if(GTest_FOUND)
        set(KAERU_GTEST_MAIN GTest::gtest_main)
        set(KAERU_GTEST GTest::gtest)
    elseif(EXISTS ${KAERU_GTEST_SOURCE}/CMakeLists.txt)
        kaeru_gtest_from_source()
    endif()
endif()
