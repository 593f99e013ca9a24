# The program finds its store at ../share/plinkora, so the prefix may be anywhere.
install(TARGETS plinkora DESTINATION bin)
install(DIRECTORY ${PLINKORA_STORE} DESTINATION share)
install(FILES cmake/plinkora.desktop DESTINATION share/applications)
install(FILES art/pictures/Icon/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME plinkora.svg)
install(FILES README.md plinkora.example.toml DESTINATION share/doc/plinkora)
