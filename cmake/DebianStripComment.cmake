# Run by CPack on the staged files before it builds the Debian package, after CPack has stripped
# them: a plain strip keeps the .comment section, in which the compiler and every linked object
# name their versions. A Debian package's programs carry none of it.
execute_process(
  COMMAND ${CPACK_TWINFLIP_OBJCOPY} --remove-section=.comment
    ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_TWINFLIP_PROGRAM}
  COMMAND_ERROR_IS_FATAL ANY)
