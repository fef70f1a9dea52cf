// SPDX-License-Identifier: GPL-3.0-or-later
// What the toolkit notes of a control lives exactly as long as the control: one made later in
// the same place in memory starts without notes (else it could take over a picture's card or a
// name chosen for a screen reader).
#include <gtest/gtest.h>

#include <QObject>
#include <new>

#include "toolkit/control_notes.h"

TEST(ControlNotes, AreMadeOnFirstUseAndGoWithTheControl) {
    alignas(QObject) unsigned char place[sizeof(QObject)];
    auto* control = new (place) QObject;
    EXPECT_EQ(FindNotes(control), nullptr);
    NotesOf(control).bitmapId = 141;
    NotesOf(control).nameChosen = true;
    ASSERT_NE(FindNotes(control), nullptr);
    EXPECT_EQ(FindNotes(control)->bitmapId, 141);
    EXPECT_TRUE(FindNotes(control)->nameChosen);
    control->~QObject();

    auto* next = new (place) QObject;
    EXPECT_EQ(FindNotes(next), nullptr);
    EXPECT_FALSE(NotesOf(next).nameChosen);
    next->~QObject();
}
