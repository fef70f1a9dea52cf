#include "table_driver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "model/settings.h"
#include "model/trace.h"
#include "res/resource_ids.h"
#include "table/card_source.h"
#include "table/control_ids.h"
#include "toolkit/test_seams.h"

namespace {

constexpr int kBidChoices = 5;  // "15", "20", "25", "30", "Pass"
constexpr int kSuits = 4;

bool IsStepTimer(unsigned id) { return id >= TIMER_DEAL && id <= TIMER_PLAY; }

// A person's pointer rests on the table between clicks. Qt then asks the window system where the
// pointer is whenever a control of that window appears, which is what the person waits for.
void RestPointerOn(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    const QPointF centre(window.width() / 2.0, window.height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, centre, window.mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
}

}  // namespace

TableDriver::TableDriver(unsigned seed, const std::string& name) : m_random(seed) {
    EnsureTestApplication();
    ManualClock::Install();
    SetTraceSink(nullptr);
    SetMessageBoxRecorder([](const std::string&, const std::string&) {});
    SetModalDriver([this](CDialog& dialog) { AnswerPrompt(dialog); });
    SeedCardSource(seed);
    ResetSettings();
    g_nPlayers = 4;
    g_nGameType = 2;
    g_nSides = 2;
    for (u32 seat = 1; seat <= 4; ++seat) g_strPlayerName[seat - 1] = name;
    OpenTable();
}

TableDriver::~TableDriver() {
    m_table.reset();
    SetModalDriver(nullptr);
    SetMessageBoxRecorder(nullptr);
    ManualClock::Uninstall();
    ResetSettings();
}

void TableDriver::OpenTable() {
    m_table = std::make_unique<CTableDlg>();
    m_table->Create();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) RestPointerOn(*window);
    // The opening pause ends in the first deal timer; it is not a handler a person waits on.
    ManualClock::Advance(kOpeningPauseMs);
}

u32 TableDriver::HandsPlayed() const { return m_table->m_pEngine ? m_table->Engine().Game().m_nHandsPlayed : 0; }

unsigned TableDriver::ArmedStepTimer() const {
    for (const ArmedTimer& timer : ManualClock::Armed()) {
        if (timer.dialog == m_table.get() && IsStepTimer(timer.id)) return timer.id;
    }
    return 0;
}

Step TableDriver::NextStep() const {
    if (!m_table->m_pEngine || m_table->Engine().Game().m_bGameOver) return Step::kGameOver;
    const CPartnersGame* game = &m_table->Engine().Game();
    switch (ArmedStepTimer()) {
    case TIMER_DEAL: return Step::kDealTick;
    case TIMER_BID: return Step::kBidTick;
    case TIMER_TRUMP: return Step::kTrumpTick;
    case TIMER_DISCARD: return Step::kDiscardTurn;
    case TIMER_DRAW: return Step::kDrawTick;
    case TIMER_PLAY: return Step::kPlayTurn;
    default: break;
    }
    if ((m_table->CurrentPhase() == TablePhase::Discarding)) return Step::kDiscardPress;
    if (game->m_nCardsInTrick < 3) return Step::kPlayPress;
    return game->m_nTricksPlayed + 1 < 5 ? Step::kTrickEnd : Step::kHandResult;
}

void TableDriver::Run() {
    RunHandler();
    // The repaints and layouts the handler asked for, as the event loop would run them next.
    QApplication::processEvents();
}

void TableDriver::RunHandler() {
    switch (NextStep()) {
    case Step::kGameOver:
        m_table->ClickDlgButton(IDOK);
        OpenTable();
        return;
    case Step::kDiscardPress: PressDiscard(); return;
    case Step::kPlayPress:
    case Step::kTrickEnd:
    case Step::kHandResult: PressPlay(); return;
    default: ManualClock::Advance(kStepPeriodMs); return;
    }
}

// Mostly passes, so that bids are made, won and lost; trumps at random.
void TableDriver::AnswerPrompt(CDialog& dialog) {
    if (dialog.GetTemplateId() == IDD_BID) {
        std::vector<int> enabled;
        for (int i = 0; i < kBidChoices; ++i) {
            if (dialog.IsControlEnabled(IDC_BID_FIRST + i)) enabled.push_back(IDC_BID_FIRST + i);
        }
        const bool pass = m_random() % 3 != 0 || enabled.empty();
        dialog.ClickDlgButton(pass ? IDC_BID_FIRST + kBidChoices - 1 : enabled[m_random() % enabled.size()]);
    } else if (dialog.GetTemplateId() == IDD_TRUMP) {
        dialog.ClickDlgButton(IDC_TRUMP_FIRST + static_cast<int>(m_random() % kSuits));
    }
    dialog.ClickDlgButton(IDOK);
}

// The table's own suggestion, with one box ticked if it left none.
void TableDriver::PressDiscard() {
    const u32 seat = m_table->Engine().Turn();
    if (!m_table->AnyKeepChecked(seat)) m_table->ClickDlgButton(KeepBoxId(seat, 1));
    m_table->ClickDlgButton(ActionButtonId(seat));
}

// The pre-selected card, or the first one offered.
void TableDriver::PressPlay() {
    const u32 seat = m_table->Engine().Turn();
    bool chosen = false;
    u32 first = 0;
    for (u32 slot = 1; slot <= 5; ++slot) {
        if (!m_table->IsControlShown(KeepBoxId(seat, slot))) continue;
        if (first == 0) first = slot;
        chosen = chosen || m_table->IsDlgButtonChecked(KeepBoxId(seat, slot));
    }
    if (!chosen && first != 0) m_table->ClickDlgButton(KeepBoxId(seat, first));
    m_table->ClickDlgButton(ActionButtonId(seat));
}
