# The language level and warnings every target of the project builds with.
function(kaldren_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KALDREN_WERROR}>:-Werror>)
endfunction()
