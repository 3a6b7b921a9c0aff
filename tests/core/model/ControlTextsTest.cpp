// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ControlTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Checks the caption and description table against the main window's mnemonic letters.
// WithMnemonic puts the ampersand before the letter when the caption has it, and otherwise appends
// the letter in brackets.
TEST(ControlTexts, MnemonicFollowsTheCaptionOrMarksItsOwnLetter)
{
    EXPECT_EQ(WithMnemonic(u"平行移動", u'T'), u"平行移動(&T)");
    EXPECT_EQ(WithMnemonic(u"終 了", u'Q'), u"終 了(&Q)");
    EXPECT_EQ(WithMnemonic(u"LOAD", u'L'), u"&LOAD");
    EXPECT_EQ(WithMnemonic(u"SAVE", u'S'), u"&SAVE");
}

TEST(ControlTexts, EachControlOnceAndEachMnemonicLetterOnce)
{
    std::set<std::string> controls;
    for (const ControlText& entry : ControlTexts()) {
        // The key joins form and control, so two forms may use the same control name, but a
        // repeated pair makes insert return false.
        EXPECT_TRUE(controls.insert(std::string(entry.form) + "." + std::string(entry.control)).second)
            << entry.form << "." << entry.control;
        EXPECT_FALSE(entry.name.empty() && entry.description.empty()) << entry.control;
    }
    std::set<char16_t> letters;
    for (const Mnemonic& mnemonic : MainWindowMnemonics()) {
        EXPECT_TRUE(letters.insert(mnemonic.letter).second) << mnemonic.control;
        EXPECT_TRUE(mnemonic.letter >= u'A' && mnemonic.letter <= u'Z');
        // A mnemonic must name a frmMain control that has an entry in the table.
        EXPECT_NE(FindControlText("frmMain", mnemonic.control), nullptr) << mnemonic.control;
    }
    EXPECT_EQ(FindControlText("frmMain", "pctCood")->name, kDrawingAreaName);
    EXPECT_EQ(FindControlText("frmMain", "nothing"), nullptr);
}
