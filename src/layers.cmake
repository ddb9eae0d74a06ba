# rz_layer_headers(target folder): the layer's headers, as "folder/name.h", for the target
# and whatever links it, and for nothing else. The folder under src/ is linked into an
# include folder of the target's own in the build tree, so an include that runs the wrong way
# finds no header and fails to build, as a call that runs the wrong way fails to link.
# (In a file of its own: the fuzzers' build takes the layers it needs with it.)
function(rz_layer_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/layer-headers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
