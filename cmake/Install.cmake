# Install layout: the executable under bin/, the shipped content and data under share/scopeshot/, and the desktop
# entry with its icons where the desktop's application menu finds them. Any prefix works, DESTDIR staging too: the
# executable finds its content relative to itself.
include(GNUInstallDirs)

set(SCOPESHOT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/scopeshot")
# The path from the installed executable's folder to the installed content, compiled into the executable.
file(RELATIVE_PATH SCOPESHOT_DATA_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${SCOPESHOT_INSTALL_DATADIR}")
target_compile_definitions(scopeshot PRIVATE SCOPESHOT_DATA_FROM_BIN="${SCOPESHOT_DATA_FROM_BIN}")

install(TARGETS scopeshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/data DESTINATION ${SCOPESHOT_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/scopeshot.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/icons/hicolor/${size}x${size}/apps/scopeshot.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
