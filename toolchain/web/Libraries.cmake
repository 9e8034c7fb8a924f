# The web build's libraries: compiled ones from the folder scripts/web-deps
# makes (BRISKLET_WEB_DEPS), header-only ones staged there from Debian, and
# the standard library additions Emscripten's libc++ lacks.
if(NOT BRISKLET_WEB_DEPS)
    message(FATAL_ERROR "BRISKLET_WEB_DEPS: set it to the folder scripts/web-deps prints")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${BRISKLET_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${BRISKLET_WEB_DEPS})
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)

set(deps_include ${BRISKLET_WEB_DEPS}/include)
foreach(name glm::glm nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)
    add_library(${name} INTERFACE IMPORTED)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${deps_include})
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
set_target_properties(spdlog::spdlog PROPERTIES
    INTERFACE_COMPILE_DEFINITIONS SPDLOG_FMT_EXTERNAL INTERFACE_LINK_LIBRARIES fmt::fmt)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
    IMPORTED_LOCATION ${BRISKLET_WEB_DEPS}/lib/libsqlite3.a INTERFACE_INCLUDE_DIRECTORIES ${deps_include})

# The game reports bad content by exceptions, so the page catches them too.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
