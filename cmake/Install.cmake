# What cmake --install puts under its prefix. The game finds the pack from where it stands, in ../share/lumo.

install(TARGETS lumo DESTINATION bin)
install(DIRECTORY ${LUMO_PACK_DIR}/phone DESTINATION share/lumo)
install(FILES ${LUMO_PACK_DIR}/phone/Published-iOS/resources-iphonehd/lumo.png
    DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its full path, and the prefix may be chosen as late as this.
install(CODE "set(entry [[${PROJECT_SOURCE_DIR}/desktop/lumo.desktop.in]])")
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    configure_file("${entry}" "$ENV{DESTDIR}${prefix}/share/applications/lumo.desktop" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/applications/lumo.desktop")
]])
