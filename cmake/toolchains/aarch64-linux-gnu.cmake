# 64-bit ARM (the phones' arm64-v8a) with Debian's cross compiler; the libraries are Debian's :arm64
# multiarch packages and the programs and tests run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LUMARO_TARGET_TRIPLE aarch64-linux-gnu)
set(LUMARO_EMULATOR_NAME qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
