# Compiler, linker and cache settings shared by every target of the project.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Installed libraries find each other in their own folder, installed programs in ../lib.
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

option(TOVI_BUILD_TESTS "Build the tests" ON)
option(TOVI_WERROR "Treat warnings as errors" OFF)
option(TOVI_SANITIZE "Build with address, undefined-behaviour and leak sanitizers" OFF)
option(TOVI_FUZZ "Build the fuzz targets of the configuration readers (clang only)" OFF)

find_program(TOVI_CCACHE ccache)
if(TOVI_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TOVI_CCACHE})
endif()

foreach(linker mold lld)
    find_program(TOVI_LINKER_${linker} ${linker} ld.${linker})
    if(TOVI_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()

add_compile_definitions(
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER)
# The check macros of the library stand after braceless ifs by design (see Base/Check.h).
add_compile_options(-Wall -Wextra -Wno-dangling-else)
if(TOVI_WERROR)
    add_compile_options(-Werror)
endif()
if(TOVI_SANITIZE)
    # The vptr check needs the type information of hidden classes, which a shared library with
    # hidden visibility keeps to itself.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()
if(TOVI_FUZZ)
    # The whole library carries the fuzzer's coverage, so that it steers by what the readers reach.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()

# Adds the sources of the calling folder to TARGET and descends into every
# sub-folder that has a CMakeLists.txt of its own.
function(tovi_add_folder target)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    target_sources(${target} PRIVATE ${sources})
    set_property(GLOBAL APPEND PROPERTY TOVI_SOURCES_OF_${target} ${sources})
    file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Qt's moc step does not notice headers that a new configure run has globbed (its dependencies
# on them are order-only). When the target's list of sources changed since the last configure run,
# its moc stamp goes, so that the next build scans them again. Call once all folders are added.
function(tovi_watch_sources target)
    get_property(sources GLOBAL PROPERTY TOVI_SOURCES_OF_${target})
    list(SORT sources)
    list(JOIN sources "\n" listing)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL "${listing}\n")
        file(WRITE ${list_file} "${listing}\n")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
