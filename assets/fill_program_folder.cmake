# Copies the game's files to PROGRAM_FOLDER. A record that is already there is the player's own.
file(GLOB files ${CMAKE_CURRENT_LIST_DIR}/program_folder/*)
if(EXISTS ${PROGRAM_FOLDER}/HighScore.txt)
  list(FILTER files EXCLUDE REGEX "/HighScore\\.txt$")
endif()
file(COPY ${files} DESTINATION ${PROGRAM_FOLDER})
