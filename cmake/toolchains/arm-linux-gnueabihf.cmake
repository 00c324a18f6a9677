# 32-bit ARM (the phones' armeabi-v7a) with Debian's hard-float cross compiler; the libraries are Debian's
# :armhf multiarch packages and the programs and tests run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LUMARO_TARGET_TRIPLE arm-linux-gnueabihf)
set(LUMARO_EMULATOR_NAME qemu-arm)
# long, size_t and pointers are 32 bits here; the clock and file offsets are still 64 bits wide, so the
# game reads the time correctly after January 2038.
# -Wno-psabi: GCC notes each structure passed by value whose passing changed in GCC 7.1, more than a
# thousand times a build; nothing of the game meets code built by a compiler that old.
set(CMAKE_C_FLAGS_INIT "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64 -Wno-psabi")
set(CMAKE_CXX_FLAGS_INIT "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64 -Wno-psabi")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
