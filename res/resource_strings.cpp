/*
 * Returns string literals, so callers never receive null or free anything.
 */
#include "resource_ids.h"

const char* LoadResourceString(int id) { return id == IDS_ABOUTBOX ? "&About Quorlin..." : ""; }
