#pragma once
// For tests of the whole program: with INNBOARD_TEST_CLOSE_AFTER_MS set, the
// board closes itself that many milliseconds after it is shown, as the
// operator does it: the close button, then "확인" in the question. Without
// the variable nothing happens.
class MainWindow;

void armScriptedClose(MainWindow& main);
