/*
 * Stands in for a table's view with gMock methods, so that a test can state which calls it
 * expects. Without an action set by the test, the queries return false and 0. The override marks
 * stop the build if a signature in TableView changes.
 */
#pragma once

#include "table/table_view.h"

#include <gmock/gmock.h>

// The casino frame of a table, for checking what the shared rules ask of it.
class MockTableView : public TableView {
public:
    // Match the file with StrEq; a bare literal would compare pointers.
    MOCK_METHOD(void, playSound, (const char*), (override));
    MOCK_METHOD(void, openPopup, (int, bool), (override));
    MOCK_METHOD(void, closePopup, (), (override));
    MOCK_METHOD(bool, isTopMenuEnabled, (), (const, override));
    MOCK_METHOD(void, setTopMenuEnabled, (bool), (override));
    MOCK_METHOD(void, showMessageBar, (int), (override));
    MOCK_METHOD(void, refreshBalance, (), (override));
    MOCK_METHOD(void, showWin, (std::int64_t, std::int64_t), (override));
    MOCK_METHOD(int, selectedChip, (), (const, override));
    MOCK_METHOD(void, showSelectedChipText, (), (override));
    MOCK_METHOD(void, buildChipRack, (), (override));
    MOCK_METHOD(void, moveChipMark, (), (override));
    MOCK_METHOD(void, startLevelUp, (), (override));
    MOCK_METHOD(void, applyNewGrade, (), (override));
    MOCK_METHOD(void, leaveTable, (), (override));
};
