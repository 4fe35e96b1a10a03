# The tests, the benchmark and the demo need GoogleTest, cpp-httplib, OpenSSL and, for the fuzzer,
# clang, which the app does not. They are built where all of these are found; with NAUTELO_TESTS,
# a missing one stops the configuration.
if(NAUTELO_TESTS)
    set(required REQUIRED)
else()
    set(quiet QUIET)
endif()

find_package(Qt6 6.4 ${required} ${quiet} COMPONENTS QuickTest Test)
find_package(GTest ${required} ${quiet})
find_package(OpenSSL ${required} ${quiet})
pkg_check_modules(httplib ${required} ${quiet} IMPORTED_TARGET cpp-httplib)
find_program(CLANG NAMES clang++-14 clang++ ${required})

if(Qt6Test_FOUND AND GTest_FOUND AND OpenSSL_FOUND AND httplib_FOUND AND CLANG)
    set(NAUTELO_HAS_TESTS ON)
else()
    set(NAUTELO_HAS_TESTS OFF)
    message(STATUS "The tests' packages are missing: the tests, the benchmark and the demo are left out")
endif()
