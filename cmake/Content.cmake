# Where the content pack is built, and what it takes from outside the repository: the typefaces and the motifs.

set(LUMO_PACK_DIR ${PROJECT_BINARY_DIR}/pack)

if(IS_ABSOLUTE "$ENV{XDG_CACHE_HOME}")
    set(user_cache $ENV{XDG_CACHE_HOME}/lumo)
elseif(IS_DIRECTORY "$ENV{HOME}")
    set(user_cache $ENV{HOME}/.cache/lumo)
else()
    set(user_cache ${PROJECT_BINARY_DIR}/cache)
endif()
set(LUMO_CACHE_DIR ${user_cache} CACHE PATH "Where builds share the fetched motifs and the baked pictures and sounds")

# Version 2 of the typefaces, under the SIL Open Font License, which the pack ships beside them. A build that found
# another version before looks again.
if(LUMO_TYPEFACE_DIR AND NOT LUMO_TYPEFACE_DIR MATCHES "liberation2")
    unset(LUMO_TYPEFACE_DIR CACHE)
endif()
find_path(LUMO_TYPEFACE_DIR LiberationSans-Bold.ttf REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/liberation2 liberation2 NO_DEFAULT_PATH)

set(motifs_version 1.2.4)
set(motifs_sha256 f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4)
set(LUMO_MOTIFS_FILE ${LUMO_CACHE_DIR}/game-icons-${motifs_version}.json)

if(NOT EXISTS ${LUMO_MOTIFS_FILE})
    find_program(NPM npm REQUIRED)
    message(STATUS "Fetching the motifs, @iconify-json/game-icons ${motifs_version}")
    string(RANDOM suffix)
    set(download ${LUMO_CACHE_DIR}/download-${suffix})
    set(archive ${download}/iconify-json-game-icons-${motifs_version}.tgz)
    file(MAKE_DIRECTORY ${download})
    execute_process(COMMAND ${NPM} pack --loglevel=error --ignore-scripts @iconify-json/game-icons@${motifs_version}
        WORKING_DIRECTORY ${download} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 ${archive} checksum)
    if(NOT checksum STREQUAL motifs_sha256)
        message(FATAL_ERROR "${archive} has the checksum ${checksum}, not ${motifs_sha256}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${download})
    file(RENAME ${download}/package/icons.json ${LUMO_MOTIFS_FILE})
    file(REMOVE_RECURSE ${download})
endif()
