/*
 * Arms a timer and, on its tick, stops it before posting the key, so that it does not repeat.
 */
#include "prompts/prompt_alt_key.h"
#include "toolkit/dialog.h"

namespace {
constexpr unsigned kAltKeyTimer = 1;
constexpr unsigned kAltKeyDelayMs = 1000;
}  // namespace

unsigned StartAltKeyTimer(CDialog& prompt) { return prompt.SetTimer(kAltKeyTimer, kAltKeyDelayMs); }

void DeliverAltKey(CDialog& prompt, unsigned timerId) {
    prompt.KillTimer(timerId);
    prompt.PostAltKey();
}
