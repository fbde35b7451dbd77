#!/usr/bin/env bash
# End to end: the three DC problems solved from the main menu with real keys
# in a real terminal (tmux, 80x25), the results read off the screen.
#
# Series: the current of 10 V across 1 kΩ and 4 kΩ; Repeat for the last
# resistor (10 V, 1 mA, 4.7 kΩ) and its nearest standard parts; Repeat with
# an impossible problem, which restarts the intro and the count question;
# then the source voltage of three resistors. Parallel: 12 V across 100 Ω and 300 Ω. Series-parallel: 12 V
# with 100, 200 and 200 Ω. Parallel again with units and notices (.5V, 4k7Ω,
# 1m). Then Exit.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# series_resistors VALUE...: the resistance entry, R1 onwards, on row 7.
series_resistors() {
  local k=1 value
  for value in "$@"; do
    e2e_answer_on_row 7 "R${k}=" "$value"
    k=$((k + 1))
  done
}

# choice_bar: waits for the after-solution choice on row 25.
choice_bar() { e2e_wait_row 25 "[R]epeat"; }

e2e_start_in "$E2E_BINARY_DIR" "$E2E_BINARY_DIR/voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"

# Main menu -> DC circuits menu -> series intro -> the solver.
e2e_type 1
e2e_wait_for "[1]  Series Circuits" || e2e_fail "no DC circuits menu"
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 2
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type I
e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
series_resistors 1k 4k
choice_bar
e2e_expect_cell 21 3 " Rt=R1+R2+R3+...Rn ▐  I=V÷Rt  ▌  VRn=I∙Rn  ▐  PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "
e2e_expect_cell 8 5 "│ Vs   10.00V"
e2e_expect_cell 6 16 " 1.0kΩ"
e2e_expect_cell 11 16 " 4.0kΩ"
e2e_expect_cell 9 38 "           S O L U T I O N S           "
e2e_expect_cell 10 36 "╞════════════════════╦════════════════════╡"
e2e_expect_cell 11 40 "IT =    2.00mA   ║   PT =   20.00mW"
e2e_expect_cell 12 57 "╬"
e2e_expect_cell 13 40 "VR1 =    2.00V   ║   PR1 =   4.00mW"
e2e_expect_cell 14 40 "VR2 =    8.00V   ║   PR2 =  16.00mW"
e2e_expect_cell 15 36 "╞════════════════════╩════════════════════╡"
e2e_expect_cell 19 49 "Rtotal =   5.000kΩ"
e2e_pass "series current solved"

# Repeat keeps the count: straight to the choice, for the last resistor.
e2e_type r
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type r
e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
e2e_answer_on_row 5 "Current in Amps, mA, uA, nA" 1m
series_resistors 4.7k
choice_bar
e2e_expect_cell 21 3 " Rt=V÷I ▐ Rx=Rt-(R1+R2+R3+...Rn) ▌ VRn=I∙Rn ▐ PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "
e2e_expect_cell 6 16 " 4.7kΩ"
e2e_expect_cell 11 16 " 5.3kΩ"
e2e_expect_cell 11 40 "IT =    1.00mA   ║   PT =   10.00mW"
e2e_expect_cell 13 40 "VR1 =    4.70V   ║   PR1 =   4.70mW"
e2e_expect_cell 14 40 "VR2 =    5.30V   ║   PR2 =   5.30mW"
e2e_expect_cell 19 49 "Rtotal =  10.000kΩ"
# The nearest standard parts in the two rows under the table.
e2e_expect_cell 16 37 " Rx=  5.300kΩ E24  5.1kΩ   1.02mA +2.04% "
e2e_expect_cell 17 37 "              E12  5.6kΩ 970.87µA -2.91% "
e2e_pass "series last resistor solved on Repeat"

# An impossible problem: the message, then the intro again and the count question.
e2e_type r
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type r
e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
e2e_answer_on_row 5 "Current in Amps, mA, uA, nA" 1m
series_resistors 20k
e2e_wait_for "You have entered an impossible problem!" || e2e_fail "no impossible-problem message"
e2e_wait_for "Press any key to continue" || e2e_fail "the intro screen did not come back"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 3
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type v
e2e_answer_on_row 5 "Current in A, mA, uA (max=10A)" 1m
series_resistors 1k 2k 3k
choice_bar
e2e_expect_cell 21 3 " Rt=R1+R2+R3+...Rn ▐  V=I∙Rt  ▌"
e2e_expect_cell 5 37 " Current in A, mA, uA (max=10A) ►1m    ◄ │"
e2e_expect_cell 8 5 "│ Vs 6.00V    "
e2e_expect_cell 8 54 "V = 6.00V"
e2e_expect_cell 6 16 " 1.0kΩ"
e2e_expect_cell 8 27 " 2.0kΩ"
e2e_expect_cell 11 16 " 3.0kΩ"
e2e_expect_cell 11 40 "IT =    1.00mA   ║   PT =    6.00mW"
e2e_expect_cell 15 40 "VR3 =    3.00V   ║   PR3 =   3.00mW"
e2e_expect_cell 16 36 "╞════════════════════╩════════════════════╡"
e2e_expect_cell 19 49 "Rtotal =   6.000kΩ"
e2e_pass "impossible problem restarted the intro; series voltage solved"

# Last menu -> parallel.
e2e_type L
e2e_wait_for "[2]  Parallel Circuits" || e2e_fail "no DC circuits menu after Last menu"
e2e_type 2
e2e_wait_for "Press any key to continue" || e2e_fail "no parallel intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (5 max)" 2
e2e_answer_on_row 5 "Voltage in Volts (600 max)" 12
e2e_answer_on_row 7 "R1=" 100
e2e_answer_on_row 9 "R2=" 300
choice_bar
e2e_expect_cell 21 3 " IRn=Vs÷Rn  ▌ It=I1+I2+...In  ▌ Rt=Vs÷It ▌  PRn=Vs∙IRn  ▌ Pt=PR1+PR2+...PRn "
e2e_expect_cell 18 5 "Every branch has Vs=12V"
e2e_expect_cell 6 14 "  100Ω"
e2e_expect_cell 6 29 "  300Ω"
e2e_expect_cell 7 38 "R1=►100   ◄ PR1=   1.440W IR1= 120.00mA"
e2e_expect_cell 9 38 "R2=►300   ◄ PR2= 480.00mW IR2=  40.00mA"
e2e_expect_cell 11 44 "Total Resistance=   75.000Ω"
e2e_expect_cell 12 46 "Total  Current= 160.00mA"
e2e_expect_cell 13 48 "Total  Power=   1.920W"
e2e_expect_cell 14 36 "╞═════════════════════════════════════════╡"
e2e_pass "parallel solved"

# Last menu -> series-parallel.
e2e_type l
e2e_wait_for "[3]  Series-Parallel Circuits" || e2e_fail "no DC circuits menu after Last menu"
e2e_type 3
e2e_wait_for "Press any key to continue" || e2e_fail "no series-parallel intro screen"
e2e_type x
e2e_answer_on_row 5 "Voltage in Volts (600 max)" 12
e2e_answer_on_row 7 "R1 in Ohms =" 100
e2e_answer_on_row 7 "R2 in Ohms =" 200
e2e_answer_on_row 7 "R3 in Ohms =" 200
choice_bar
e2e_expect_cell 21 3 " Rt=(R2∙R3)÷(R2+R3)+R1 ▌ It=V÷Rt  ▌  VR1=It∙R1  ▌ VR2,3=Vs-VR1 ▌ IR2=VR2÷R2 "
e2e_expect_cell 11 5 "│ Vs 12V"
e2e_expect_cell 6 9 "  100Ω"
e2e_expect_cell 8 15 "  200Ω"
e2e_expect_cell 8 26 "  200Ω"
e2e_expect_cell 11 38 "VR1=   6.00V IR1=  60.00mA PR1=360.00mW"
e2e_expect_cell 12 38 "VR2=   6.00V IR2=  30.00mA PR2=180.00mW"
e2e_expect_cell 13 38 "VR3=   6.00V IR3=  30.00mA PR3=180.00mW"
e2e_expect_cell 15 44 "Total Resistance =  200.000Ω"
e2e_expect_cell 17 45 "Total Current =    60.00mA"
e2e_expect_cell 19 46 "Total Power =    720.00mW"
e2e_pass "series-parallel solved"

# Last menu -> parallel again, with units and notices: the field's own unit
# is taken, .5V in the volt field and 1m for the last resistor say what they
# were taken as, the last above the choice bar (the bar is the bottom row's
# own) until the next key.
e2e_type l
e2e_wait_for "[2]  Parallel Circuits" || e2e_fail "no DC circuits menu after Last menu"
e2e_type 2
e2e_wait_for "Press any key to continue" || e2e_fail "no parallel intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (5 max)" 2
e2e_answer_on_row 5 "Voltage in Volts (600 max)" .5V
e2e_wait_row 25 ".5V is 0.5 µV here: a leading point means micro; type 0.5 for 0.5 V"
e2e_answer_on_row 7 "R1=" 4k7Ω
e2e_answer_on_row 9 "R2=" 1m
e2e_wait_row 24 "1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ"
choice_bar
e2e_expect_cell 6 14 " 4.7kΩ"
e2e_expect_cell 6 29 "1.00MΩ"
# A key the bar refuses takes the notice away: the frame's line and its W tab.
e2e_type x
e2e_wait_row 24 "W  worked solution"
choice_bar
e2e_pass "units taken, notices shown"

e2e_type E
e2e_wait_for_exit "Exit did not end the program"
e2e_pass "exit"
