# Every package comes from Debian (scripts/install-deps); nothing is downloaded at build time.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Recast/Detour ship no CMake config and no .pc file.
find_path(RECASTNAV_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(_lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECASTNAV_${_lib}_LIBRARY NAMES ${_lib} REQUIRED)
  add_library(RecastNavigation::${_lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${_lib} PROPERTIES
    IMPORTED_LOCATION "${RECASTNAV_${_lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECASTNAV_INCLUDE_DIR}/recastnavigation")
endforeach()
set_property(TARGET RecastNavigation::DetourCrowd RecastNavigation::DetourTileCache
             APPEND PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
