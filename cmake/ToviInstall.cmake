# What `cmake --install` gives: the libraries, their public headers (the source tree's layout under
# include/), the default configuration (see config/) and the CMake package that `find_package(Tovi)`
# reads, with the targets Tovi::Framework, Tovi::Platform and Tovi::FrameworkInterface.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TOVI_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tovi)

set_target_properties(ToviFramework PROPERTIES EXPORT_NAME Framework)
set_target_properties(ToviPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(ZantheraFrameworkInterface PROPERTIES EXPORT_NAME FrameworkInterface)
install(TARGETS ToviFramework ToviPlatform ZantheraFrameworkInterface EXPORT ToviTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/tovi ${PROJECT_SOURCE_DIR}/platform/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")
install(EXPORT ToviTargets NAMESPACE Tovi:: DESTINATION ${TOVI_PACKAGE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ToviConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/ToviConfig.cmake INSTALL_DESTINATION ${TOVI_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ToviConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ToviConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/ToviConfigVersion.cmake
    DESTINATION ${TOVI_PACKAGE_DIR})
