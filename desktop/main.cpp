/*
 * Program entry point; calls lumaro_main with its default null host.
 */
#include "desktop/lumaro_main.h"

int main(int argc, char** argv) {
    return lumaro_main(argc, argv);
}
