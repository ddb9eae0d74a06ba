# Fails on any include in src/ written with "../": such a path reaches another layer's folder
# past the layer's own include folders, which the build would then not refuse.
#   cmake -DSOURCE=<src folder> -P no_parent_includes.cmake
file(GLOB_RECURSE sources ${SOURCE}/*.cpp ${SOURCE}/*.h)
set(found)
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${lines})
    file(RELATIVE_PATH name ${SOURCE} ${source})
    list(APPEND found "  src/${name}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "includes written with \"../\" (name the layer's folder instead):\n${found}")
endif()
