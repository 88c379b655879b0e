# Run by CPack on the staged files before it packs them. CPack's staging folders take the
# umask of whoever runs cpack (a umask of 077 gave drwx------ for /usr itself), whatever
# CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS says; a package's folders must be 0755.
file(GLOB_RECURSE kw58_staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS kw58_staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
