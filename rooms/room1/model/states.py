"""What each state of the model means in the game: the progress flags that put a part in it.

A state named here holds exactly while all its flags do ("!F79": while F79 is clear), so
every view shows it as the player left it. A pose (None) is how one view stands a thing for
the moment it shows (a drawer pulled out to look in, a lamp shone on a wall): only the views
whose shots name it show it. The places file (places.json beside this folder, written by
`oneroom_solver --write-places`) says which sets of flags each view can be seen at."""
POSE = None

STATE_FLAGS = {
    # bed corner
    "bed_calendar_lifted": POSE,
    "bed_card_taken": ["F81"],
    "bed_catch_open": ["F117"],
    "bed_cloth_taken": ["F85"],
    "bed_drawer_open": POSE,
    "bed_glass_clean": ["F117"],
    "bed_glassdoor_open": POSE,
    "bed_hatch_open": POSE,
    "bed_latch_open": ["F115"],
    "bed_panel_off": ["F116"],
    "bed_pillow_up": POSE,
    "bed_screwdriver_taken": ["F87"],
    "bed_screws_out": ["F116"],
    "bed_shoebox_open": POSE,
    "bed_torch_taken": ["F89"],
    "bed_uncovered": ["F114"],
    # wash corner
    "wash_card_taken": ["F82"],
    "wash_chain_taken": ["F93"],
    "wash_cloth": ["F102"],
    "wash_locker_open": ["F119"],
    "wash_lamp_out": ["F120"],
    "wash_fuses_clean": ["F121"],
    # study
    "study_box_taken": ["F90"],
    "study_drawer_open": POSE,
    # bath: filled, stopped, chained, then pulled and drained
    "bath_water": ["F122", "!F125"],
    "bath_fizz": ["F122", "!F123"],
    "bath_stopper": ["F123", "!F125"],
    "bath_chain": ["F124", "!F125"],
    "bath_pulled": ["F125"],
    "bath_draining": POSE,
    # store corner
    "store_box_open": POSE,
    "store_bulbs_lit": POSE,
    "store_capsule": ["F127", "!F96"],
    "store_hatch_open": POSE,
    "store_key_taken": ["F78"],
    "store_trap_drained": ["F125"],
    # workshop
    "workshop_basket_jar": ["F136"],
    "workshop_bench_drawer_open": POSE,
    "workshop_capsule_flat": POSE,
    "workshop_card_door_open": POSE,
    "workshop_card_unbarred": ["F129"],
    "workshop_card_taken": ["F83"],
    "workshop_clog_cleared": ["F132"],
    "workshop_drain_wet": ["F131", "F132"],
    "workshop_drawerbox_open": POSE,
    "workshop_jar_taken": ["F95"],
    "workshop_magnet_taken": ["F99"],
    "workshop_outlet_rush": POSE,
    "workshop_panel_off": ["F134"],
    # the safe and the toolbox are left open once emptied
    "workshop_safe_open": ["F83"],
    "workshop_tank_drained": ["F131", "F132"],
    "workshop_tank_full": ["F131", "!F132"],
    "workshop_tank_key": ["F131", "F132", "!F79"],
    "workshop_tap_running": POSE,
    "workshop_toolbox_open": ["F99"],
    # loft
    "loft_card_taken": ["F84"],
    "loft_chain": ["F151"],
    "loft_chest_open": ["F86"],
    "loft_compartment_open": ["F84"],
    "loft_lockbox_open": ["F138"],
    "loft_rod_taken": ["F86"],
    "loft_trapdoor_open": ["F137"],
    "loft_uv": POSE,
    "loft_oiled": ["F139"],
    "loft_bolts_open": ["F140"],
    "loft_padlock_off": ["F142"],
    # exit hall
    "hall_bit_taken": ["F88"],
    "hall_cabinet_open": ["F143"],
    "hall_chain_taken": ["F94"],
    "hall_crank_taken": ["F92"],
    "hall_crank_turned": ["F143"],
    "hall_door_open": POSE,
    "hall_key_taken": ["F80"],
    "hall_lantern_hung": ["F152"],
    "hall_lockbox_open": ["F92"],
    "hall_magnet_in_tank": ["F148"],
    "hall_magnet_taken": ["F100"],
    "hall_panel_open": ["F144", "F145", "F146"],
    "hall_safe_open": ["F100"],
    "hall_shutters_open": ["F143"],
    "hall_sockets_filled": ["F144", "F145", "F146"],
    "hall_tank_draining": POSE,
}
