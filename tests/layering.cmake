# The folders of src/ form layers: each folder includes only from itself and from the folders it
# is allowed to depend on, and those all come before it in the list below, so that the folder
# graph has no cycle. Run by CTest: cmake -DSRC=<source>/src -P layering.cmake
#
# A folder is the first component of a path under src/, except in two places that are layers of
# their own: src/platform/sdl stands apart from the rest of the platform (only it includes SDL), and
# the game's code in src/com is one layer per sub-folder: the shell, the level kit, the puzzle kinds
# and the levels (every src/com/level<N> is one layer, "com/level<N>", so a new level needs no line
# here); the files directly in src/com put the game together (the list of levels).

cmake_minimum_required(VERSION 3.20)

# folder : the folders it may include from
set(layers
  "platform:"
  "platform/sdl:platform"
  "assets:platform"
  "Globe:platform"
  "com/shell:platform,Globe"
  "com/level:platform,Globe,com/shell"
  "com/puzzles:platform,com/level"
  "com/level<N>:platform,Globe,com/level,com/puzzles"
  "com:platform,Globe,com/shell,com/level,com/puzzles,com/level<N>"
  "app:platform,platform/sdl,assets,com"
)
# Edges that are there today and are to be removed: each one is allowed until it is gone, and the
# check fails once it is gone, so that the line here goes with it. None at present.
set(known_edges)

if(NOT SRC)
  message(FATAL_ERROR "layering.cmake: pass -DSRC=<the src folder>")
endif()
get_filename_component(SRC "${SRC}" REALPATH)

set(problems "")
set(folders "")
foreach(layer ${layers})
  string(REPLACE ":" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(LENGTH parts n)
  set(deps "")
  if(n GREATER 1)
    list(GET parts 1 deps)
    string(REPLACE "," ";" deps "${deps}")
  endif()
  foreach(d ${deps})
    list(FIND folders "${d}" at)
    if(at EQUAL -1)
      list(APPEND problems "the table: ${folder} may include from ${d}, which does not come before it")
    endif()
  endforeach()
  list(APPEND folders "${folder}")
  set("allowed_${folder}" ${deps})
endforeach()

# The folder a path under src/ belongs to.
function(folder_of rel out)
  if(rel MATCHES "^platform/sdl/")
    set(${out} "platform/sdl" PARENT_SCOPE)
  elseif(rel MATCHES "^com/level[0-9]+/")
    set(${out} "com/level<N>" PARENT_SCOPE)
  elseif(rel MATCHES "^com/([^/]+)/")
    set(${out} "com/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(rel MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(used_known "")
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp")
list(SORT sources)
foreach(rel ${sources})
  folder_of("${rel}" from)
  list(FIND folders "${from}" known_folder)
  if(known_folder EQUAL -1)
    list(APPEND problems "src/${rel}: the folder '${from}' is not in the table of layers")
    continue()
  endif()
  get_filename_component(dir "${SRC}/${rel}" DIRECTORY)
  file(STRINGS "${SRC}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1;\\2" m "${line}")
    list(GET m 0 kind)
    list(GET m 1 inc)
    # Quoted includes are looked up next to the file first; both kinds then under src/.
    set(path "")
    if(kind STREQUAL "\"" AND EXISTS "${dir}/${inc}")
      set(path "${dir}/${inc}")
    elseif(EXISTS "${SRC}/${inc}")
      set(path "${SRC}/${inc}")
    endif()
    if(path STREQUAL "")
      continue()  # a system or library header
    endif()
    get_filename_component(path "${path}" REALPATH)
    file(RELATIVE_PATH target "${SRC}" "${path}")
    if(target MATCHES "^\\.\\./")
      continue()
    endif()
    folder_of("${target}" to)
    if(to STREQUAL from)
      continue()
    endif()
    list(FIND "allowed_${from}" "${to}" ok)
    if(NOT ok EQUAL -1)
      continue()
    endif()
    list(FIND known_edges "${from}:${to}" known)
    if(NOT known EQUAL -1)
      list(APPEND used_known "${from}:${to}")
      continue()
    endif()
    set(may "${allowed_${from}}")
    if(may STREQUAL "")
      set(may "nothing of ours")
    endif()
    string(REPLACE ";" ", " may "${may}")
    list(APPEND problems "src/${rel}: ${from} includes ${inc} from ${to} (${from} may include from: ${may})")
  endforeach()
endforeach()

foreach(edge ${known_edges})
  list(FIND used_known "${edge}" used)
  string(REPLACE ":" " -> " shown "${edge}")
  if(used EQUAL -1)
    list(APPEND problems "the known edge ${shown} is gone: take it out of known_edges in tests/layering.cmake")
  else()
    message(STATUS "known edge still to be removed: ${shown}")
  endif()
endforeach()

if(problems)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "layering:\n  ${text}")
endif()
