// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <langinfo.h>
#include <sched.h>
#include <strings.h>

#include <clocale>

namespace rt {

namespace {

bool CharactersAreUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

void* LoadConfiguration(void*)
{
    FcInit();
    return nullptr;
}

} // namespace

FontConfigPreload::FontConfigPreload()
{
    // The locale the toolkit will set, set now: fontconfig reads numbers in its files by the
    // locale's decimal point, and the toolkit's own setlocale call, made while the configuration
    // loads, then sets the same locale again (the C library keeps a locale's data for the whole
    // run, so the other thread always reads valid data, and the same data).
    std::setlocale(LC_ALL, "");
    if (!CharactersAreUtf8())
        return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return;
    // Off the main thread's processor: a new thread starts beside its parent, and the two would
    // share it until the scheduler next balances, which takes longer than the loading.
    const int here = sched_getcpu();
    if (here >= 0 && CPU_ISSET(here, &allowed))
        CPU_CLR(here, &allowed);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    pthread_attr_setaffinity_np(&attributes, sizeof allowed, &allowed);
    // Without a thread the toolkit loads the configuration itself.
    loadsBeside_ = pthread_create(&worker_, &attributes, LoadConfiguration, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigPreload::~FontConfigPreload()
{
    Wait();
}

void FontConfigPreload::Wait()
{
    if (!loadsBeside_ || joined_)
        return;
    pthread_join(worker_, nullptr);
    joined_ = true;
}

} // namespace rt
