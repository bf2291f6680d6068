# Run by CPack on the staged files before it builds the Debian package: Debian keeps the commands
# of games in /usr/games, on every player's PATH, rather than in /usr/bin. The link keeps its
# target, as both folders lie one level below /usr.
file(RENAME ${CPACK_TEMPORARY_DIRECTORY}/usr/bin ${CPACK_TEMPORARY_DIRECTORY}/usr/games)
