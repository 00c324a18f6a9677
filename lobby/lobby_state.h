#pragma once

// The lobby screens' changes to the player state, each saved the way the save files require.

// A balance restored from the cloud save replaces the balance when it is larger (saved, true); a smaller
// one is discarded. Either way the offer is used up.
bool apply_cloud_balance();

// Takes one host message, if any: a sign-in message (kind 103) sets ex_cLogin to its value. True when a
// message was taken, so the sign-in button is to be refreshed.
bool take_host_message();

// The title's start button counts the first three starts for the review request ("lumaro.dat").
void count_title_start();

// The select screen shows the review request once, when the start count has reached 3; the count then
// moves to 10 and is saved.
bool take_review_request();
