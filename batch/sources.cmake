# The batch conversions (include/vesk/batch.h), appended to the library's
# sources by engine/CMakeLists.txt. The kernels are built at -O3 outside
# Debug builds: GCC vectorises the loops only with its full cost model.
set(VESK_BATCH_KERNEL_SOURCES kernels_baseline.cpp kernels_avx2.cpp kernels_avx512.cpp)
list(TRANSFORM VESK_BATCH_KERNEL_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/batch/)
set_source_files_properties(${VESK_BATCH_KERNEL_SOURCES} PROPERTIES COMPILE_OPTIONS
                            "$<$<NOT:$<CONFIG:Debug>>:-O3>")
list(APPEND VESK_CORE_SOURCES ${PROJECT_SOURCE_DIR}/batch/batch.cpp
     ${PROJECT_SOURCE_DIR}/batch/choice.cpp ${VESK_BATCH_KERNEL_SOURCES})
