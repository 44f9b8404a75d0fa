# What the game's program knows about itself: its version, and where to find the sample
# saves (beside the installed program, else in the source tree when run from a build folder).
include(GNUInstallDirs)

file(RELATIVE_PATH KALDREN_EXAMPLES_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/kaldren/examples")
target_compile_definitions(kaldren PRIVATE
  KALDREN_VERSION="${PROJECT_VERSION}"
  KALDREN_EXAMPLES_FROM_PROGRAM="${KALDREN_EXAMPLES_FROM_PROGRAM}"
  KALDREN_SOURCE_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
