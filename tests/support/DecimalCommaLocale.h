// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the process into a locale that writes numbers with a decimal comma (de_DE.UTF-8), as
// the toolkit does at start-up when the user's environment names such a locale, and back to the
// previous locale when the object goes. The locale is compiled once per test program with
// localedef into a temporary folder and found through LOCPATH, so it need not be installed on
// the machine; only the locale sources (Debian package "locales") must be there.
#include <QLocale>
#include <QByteArray>
#include <string>

class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // True when the C library now writes 1.5 as "1,5"; otherwise why() says what failed.
    bool active() const { return active_; }
    const std::string& why() const { return why_; }

private:
    bool active_ = false;
    std::string why_;
    std::string previousLocale_;
    QByteArray previousLocPath_;
    bool hadLocPath_ = false;
    QLocale previousDefault_;
};
