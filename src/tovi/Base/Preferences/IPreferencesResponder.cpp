/*
 * Holds one process-wide pointer; install swaps it and returns the old one, so that a caller can
 * restore it.
 */
#include "IPreferencesResponder.h"

#include <utility>

namespace tovi {

namespace {
IPreferencesResponder* s_responder = nullptr;
}  // namespace

IPreferencesResponder* IPreferencesResponder::get()
{
    return s_responder;
}

IPreferencesResponder* IPreferencesResponder::install(IPreferencesResponder* responder)
{
    return std::exchange(s_responder, responder);
}

}  // namespace tovi
