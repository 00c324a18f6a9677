# Plays the lobby road (and a visit to the blackjack table) through the lumaro program headless and checks what the dumps and the save files
# say: the daily bonus credited and saved, the title bonus waiting, the free restart's 100,000 chips.
# Arguments: LUMARO (the program), EMULATOR (what runs it in a build for another processor, else empty),
# RESOURCES, WORK (a scratch folder), SCRIPTS (this folder).

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

function(play script clock)
    execute_process(
        COMMAND ${EMULATOR} ${LUMARO} --headless --data-dir ${WORK}/data --resources ${RESOURCES} --clock ${clock}
                --script ${SCRIPTS}/${script} ${ARGN}
        WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} ended with status ${status}")
    endif()
endfunction()

function(json_value out file)
    file(READ ${WORK}/${file} text)
    string(JSON value GET "${text}" ${ARGN})
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# The signed 64-bit little-endian balance in the money file.
function(saved_balance out)
    file(READ ${WORK}/data/lumaroMoney.dat hex HEX)
    set(value "")
    foreach(i RANGE 14 0 -2)
        string(SUBSTRING ${hex} ${i} 2 byte)
        string(APPEND value ${byte})
    endforeach()
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "${what}: ${actual}, expected ${expected}")
    endif()
endfunction()

# --- a new day ---------------------------------------------------------------------------------------------
play(lobby_road_day.script 2026-05-01T10:00:00)

json_value(prize bonus.json prize)
json_value(getShown bonus.json getShown)
expect_equal("Get shown after the spin" ${getShown} ON)
math(EXPR credited "100000 + ${prize}")
json_value(balance title.json ex_lMyMoney)
expect_equal("balance after the daily bonus" ${balance} ${credited})

json_value(chancePrize chance.json prize)
math(EXPR afterChance "${credited} + ${chancePrize}")
json_value(waiting countdown.json bonusWaiting)
expect_equal("title bonus waiting" ${waiting} ON)
json_value(countdown countdown.json countdown)
if(NOT countdown MATCHES "^09:5[0-9]$")
    message(FATAL_ERROR "countdown ${countdown}, expected just under ten minutes")
endif()
json_value(balance select.json ex_lMyMoney)
expect_equal("balance on the select screen" ${balance} ${afterChance})
saved_balance(saved)
expect_equal("saved balance" ${saved} ${afterChance})

# --- the same day, with 50 chips -----------------------------------------------------------------------------
execute_process(COMMAND printf "\\062\\000\\000\\000\\000\\000\\000\\000" OUTPUT_FILE ${WORK}/data/lumaroMoney.dat)
# Without a rewarded video the free restart's chips are the whole balance.
play(lobby_road_allin.script 2026-05-01T10:30:00 --host-missing doRewardAdOn)

json_value(balance restart.json ex_lMyMoney)
expect_equal("balance after the free restart" ${balance} 100000)
json_value(grade restart.json ex_cInfo 3)
expect_equal("grade after the free restart" ${grade} 0)
json_value(row restart.json ex_cInfo 4)
expect_equal("chip row after the free restart" ${row} 1)
json_value(announced restart.json messageBar)
expect_equal("free chips announced" ${announced} ON)
saved_balance(saved)
expect_equal("saved balance after the free restart" ${saved} 100000)
