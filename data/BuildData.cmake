# Writes the runtime tree: SOURCE (data/install) is copied to DEST as it is,
# and the TrueType font becomes the game's two font files.
if(NOT SOURCE OR NOT DEST)
  message(FATAL_ERROR "BuildData.cmake needs SOURCE and DEST")
endif()
file(MAKE_DIRECTORY ${DEST})
file(COPY ${SOURCE}/ DESTINATION ${DEST})
if(FONT AND EXISTS ${FONT})
  file(MAKE_DIRECTORY ${DEST}/LANG/ALL/FONT)
  configure_file(${FONT} ${DEST}/LANG/ALL/FONT/SORVIK13.ttf COPYONLY)
  configure_file(${FONT} ${DEST}/LANG/ALL/FONT/SORVIK15.ttf COPYONLY)
else()
  message(FATAL_ERROR "TrueType font ${FONT} is missing (run scripts/setup)")
endif()
file(MAKE_DIRECTORY ${DEST}/Config)
# The folders the renderer start hands the shader helper: shader
# descriptions in Shaders/Data, compiled programs in Shaders/Data/DX9.
file(MAKE_DIRECTORY ${DEST}/Shaders/Data/DX9)

# The readable text sources in data/text (text tables, key=value tables)
# become the UTF-16 files of the runtime tree.
find_program(VM_PYTHON3 python3)
if(NOT VM_PYTHON3)
  message(FATAL_ERROR "python3 is missing (run scripts/setup)")
endif()
execute_process(
  COMMAND ${VM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/tools/BuildTextData.py ${CMAKE_CURRENT_LIST_DIR}/text ${DEST}
  RESULT_VARIABLE VM_TEXT_RESULT)
if(NOT VM_TEXT_RESULT EQUAL 0)
  message(FATAL_ERROR "Writing the text tables failed")
endif()

# The drop groups: a readable source becomes the binary group item file.
execute_process(
  COMMAND ${VM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/tools/BuildGroupItemData.py
          ${CMAKE_CURRENT_LIST_DIR}/text/Item/GroupItemInfo.groups.txt ${DEST}/Item/GroupItemInfo.dat
  RESULT_VARIABLE VM_GROUP_RESULT)
if(NOT VM_GROUP_RESULT EQUAL 0)
  message(FATAL_ERROR "Writing the group item file failed")
endif()

# The thirty mouse-cursor files under Cursor/ (cursors, animated cursors and
# an icon), drawn by our own small writer.
execute_process(
  COMMAND ${VM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/tools/BuildCursors.py ${DEST}
  RESULT_VARIABLE VM_CURSOR_RESULT)
if(NOT VM_CURSOR_RESULT EQUAL 0)
  message(FATAL_ERROR "Writing the cursor files failed")
endif()
