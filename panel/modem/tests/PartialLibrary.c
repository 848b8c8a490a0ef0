/* A modem library that exports only some of the operations, to check how a
 * library loaded at run time copes with missing ones. */
#include "panel/modem/riredur.h"

#include <string.h>

int32_t OpenAdsl(void) {
    return 0;
}

int32_t MswGetState(void) {
    return 9;
}

int32_t MswGetData(int32_t selector, void* record) {
    if (selector != 6) {
        return 1;
    }
    /* 8000 kbps, little-endian */
    const unsigned char rate[2] = {0x40, 0x1f};
    memcpy(record, rate, sizeof rate);
    return 0;
}
