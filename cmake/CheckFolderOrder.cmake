# Fails when a folder of src/ includes a header of a folder it must not
# know. Run as: cmake -DSRC=<dir> -P CheckFolderOrder.cmake
#
# The behaviour folders form a one-way stack: each may include the engine
# and the folders before it in FC_BEHAVIOURS, never one after it. Operations
# that need two folders live in the higher one. Around the stack: engine/
# knows only itself, platform/ the engine, assembly/ the engine and every
# behaviour folder, app/ everything.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<source folder> -P CheckFolderOrder.cmake")
endif()

get_filename_component(SRC "${SRC}" ABSOLUTE)
set(FC_BEHAVIOURS prefs screens match teams playfield online ads flow)

set(allowed_engine engine)
set(allowed_platform engine platform)
set(allowed_assembly engine assembly ${FC_BEHAVIOURS})
set(allowed_app engine platform assembly app ${FC_BEHAVIOURS})
set(below engine)
foreach(folder ${FC_BEHAVIOURS})
  set(allowed_${folder} ${below} ${folder})
  list(APPEND below ${folder})
endforeach()
set(known engine platform assembly app ${FC_BEHAVIOURS})

string(REPLACE ";" " < " stack "${FC_BEHAVIOURS}")
set(faults 0)
foreach(folder ${known})
  file(GLOB_RECURSE files "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp")
  foreach(path ${files})
    file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z_]+)/.*" "\\1" target "${line}")
      list(FIND known ${target} is_ours)
      if(is_ours EQUAL -1)
        continue()
      endif()
      list(FIND allowed_${folder} ${target} ok)
      if(ok EQUAL -1)
        file(RELATIVE_PATH shown "${SRC}" "${path}")
        message(SEND_ERROR "${shown}: ${folder}/ must not include ${target}/ (${line})")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the folder order: engine < ${stack} < assembly < app; platform knows only the engine")
endif()
message(STATUS "folder order holds: engine < ${stack} < assembly < app")
