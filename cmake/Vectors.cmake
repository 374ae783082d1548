# The pixel loops are plain C++ over vectors of eight pixels. They are optimised in every build, and use AVX2
# where the building machine has it. Turn PORUKANE_AVX2 off for a program that must run on older processors.
include(CheckCXXSourceRuns)
if(NOT CMAKE_CROSSCOMPILING)
    check_cxx_source_runs("int main() { return !__builtin_cpu_supports(\"avx2\"); }" PORUKANE_AVX2)
endif()
foreach(name Canvas PathFiller PixelEffects Raster)
    set_source_files_properties(src/platform/graphics/${name}.cpp
        PROPERTIES COMPILE_OPTIONS "-O3;-Wno-psabi;$<$<BOOL:${PORUKANE_AVX2}>:-mavx2>")
endforeach()
