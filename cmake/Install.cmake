# Installing the suite as a desktop program: both programs side by side in bin (the club program
# starts the tournament program found beside itself), their help files in share/fairlow (each
# program looks beside itself, then in ../share/fairlow), and for each a desktop entry, an icon
# and AppStream metadata under their freedesktop names. Included after the programs are defined,
# so a program not built in this tree is simply left out.
include(GNUInstallDirs)

set(FAIRLOW_HELP_DIR ${CMAKE_INSTALL_DATADIR}/fairlow)

# program: the target; app: its freedesktop name; help: its help file.
function(fairlow_install_program program app help)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(EXISTS ${help})
    install(FILES ${help} DESTINATION ${FAIRLOW_HELP_DIR})
  endif()
  set(pkg ${CMAKE_SOURCE_DIR}/packaging)
  install(FILES ${pkg}/${app}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${pkg}/${app}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${pkg}/${app}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

if(TARGET brackel)
  fairlow_install_program(brackel org.fairlow.Brackel ${CMAKE_SOURCE_DIR}/apps/brackel/Brackel.html)
endif()
if(TARGET quillet)
  fairlow_install_program(quillet org.fairlow.Quillet ${CMAKE_SOURCE_DIR}/apps/quillet/Quillet.html)
endif()

# The Debian package (./run package): the Qt 6 runtime it needs by name, the rest (the C and C++
# runtime) from the programs themselves when dpkg-shlibdeps is there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fairlow)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR Fairlow)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Golf club administration: members, handicaps, tee times and tournaments")
set(CPACK_PACKAGE_DESCRIPTION
    "Brackel, the club program, keeps a golf club's members, posts their scores and computes\n\
handicap indexes, keeps the courses and the tee-time book and prints the club's reports.\n\
Quillet, the tournament program started from it, runs tournaments with the club's members.")
set(CPACK_PACKAGE_CONTACT "Fairlow maintainers <maintainers@fairlow.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.2), libqt6gui6 (>= 6.2), libqt6widgets6 (>= 6.2), libqt6printsupport6 (>= 6.2), qt6-qpa-plugins")
find_program(FAIRLOW_SHLIBDEPS dpkg-shlibdeps)
if(FAIRLOW_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
