# Fails when a file of src/ includes a library that its place must not
# touch. Run as: cmake -DSRC=<dir> -P CheckLibraryIncludes.cmake
#
# Only platform/ speaks to the window, sound, network and storage libraries
# (SDL, OpenGL, ImGui, curl, SQLite, the picture codecs); the physics
# library stays inside the engine's own sources: no header a behaviour can
# include names one of its types (the one inside header of the physics is
# for the engine's physics sources alone).
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<source folder> -P CheckLibraryIncludes.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

# Rows of: the include's start | the files (relative to src/) that may have it.
set(rules
    "SDL|^platform/"
    "imgui|^platform/"
    "backends/imgui|^platform/"
    "GL/|^platform/"
    "curl/|^platform/"
    "sqlite3|^platform/"
    "stb/|^platform/"
    "box2d/|^engine/[A-Za-z]+\\.cpp$|^engine/PhysicsWorldImpl\\.h$")

set(faults 0)
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(path ${files})
  file(STRINGS "${SRC}/${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" header "${line}")
    foreach(rule ${rules})
      string(REPLACE "|" ";" parts "${rule}")
      list(POP_FRONT parts start)
      string(FIND "${header}" "${start}" at)
      if(NOT at EQUAL 0)
        continue()
      endif()
      set(allowed FALSE)
      foreach(place ${parts})
        if(path MATCHES "${place}")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(REPLACE ";" " or " places "${parts}")
        message(SEND_ERROR "${path}: must not include <${header}> (only files matching ${places} may)")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) of a library outside its place")
endif()
message(STATUS "libraries stay in their places")
