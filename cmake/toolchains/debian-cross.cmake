# What the Debian cross builds share: the cross compilers and pkg-config of LUMARO_TARGET_TRIPLE, the
# libraries from that architecture's multiarch folders (/usr/lib/<triple>), and the emulator that runs the
# built programs and tests.
set(CMAKE_C_COMPILER ${LUMARO_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LUMARO_TARGET_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${LUMARO_TARGET_TRIPLE})
set(PKG_CONFIG_EXECUTABLE /usr/bin/${LUMARO_TARGET_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config of the target")

find_program(LUMARO_EMULATOR ${LUMARO_EMULATOR_NAME} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMARO_EMULATOR})
