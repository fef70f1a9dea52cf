# `cpack` in the build directory makes quorlin_<version>_<arch>.deb from the install rules, so the
# package holds exactly what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorlin)
set(CPACK_PACKAGE_VENDOR "The Quorlin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card table for Marl, a trick-taking game with bidding")
# Debian shows the long description as is: lines within 80 columns, paragraphs apart.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorlin is a desktop card table for Marl, a trick-taking card game with"
  "bidding for four seats in two partnerships, played with one 52-card deck."
  "One person operates every seat from one screen: enters each seat's bid,"
  "names trumps, confirms each discard and plays each card."
  ""
  "The table suggests the cards to keep and to play and offers only the legal"
  "cards, but never decides for a seat. A message log tells every event, a"
  "score list keeps the points, and a help page gives the rules.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorlin.org/")
set(QUORLIN_PACKAGE_MAINTAINER "The Quorlin developers <maintainers@quorlin.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORLIN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries; the fonts stand in for the dialogs' "Arial".
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Wayland sessions run natively with the plugin (else through XWayland); the help page opens
# through the desktop's handler.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
set(QUORLIN_DEB_PACKAGE ON)
