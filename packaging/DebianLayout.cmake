# Run by CPack on the staged files before it builds the Debian package: a game's binary belongs in
# /usr/games there. Both folders sit beside share/, so the binary still finds its data.
file(GLOB staged_bins LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin")
foreach(bin IN LISTS staged_bins)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(RENAME "${bin}" "${usr}/games")
endforeach()
if(NOT staged_bins)
  message(FATAL_ERROR "no usr/bin staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
