#pragma once

#if defined(PLIX_BUILDING)
#define PLIX_EXPORT __attribute__((visibility("default")))
#else
#define PLIX_EXPORT __attribute__((visibility("default")))
#endif
