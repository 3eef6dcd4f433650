# Makes IW_PEER_OBJECTS ticker nodes, lets the first frame pass untimed, times the next
# IW_PEER_FRAMES frames with OS.get_ticks_usec and prints
#   elapsed_usec=<timed frames> ticks=<_process calls> timeouts=<timer wake-ups>
# then quits. Run with --fixed-fps 60 so every frame advances the clocks by 1/60 s.
extends Node

const Ticker = preload("res://ticker.gd")

var objects = 0
var frames = 0
var frame = 0
var start_usec = 0


func _ready():
	objects = int(OS.get_environment("IW_PEER_OBJECTS"))
	frames = int(OS.get_environment("IW_PEER_FRAMES"))
	if objects <= 0 or frames <= 0:
		printerr("set IW_PEER_OBJECTS and IW_PEER_FRAMES to positive whole numbers")
		get_tree().quit(2)
		return
	for i in range(objects):
		add_child(Ticker.new())


# The main node is processed before its children, so each call marks the start of a frame.
func _process(_delta):
	frame += 1
	if frame == 2:
		start_usec = OS.get_ticks_usec()
	elif frame == frames + 2:
		var elapsed = OS.get_ticks_usec() - start_usec
		var ticks = 0
		var timeouts = 0
		for child in get_children():
			ticks += child.ticks
			timeouts += child.timeouts
		print("elapsed_usec=%d ticks=%d timeouts=%d" % [elapsed, ticks, timeouts])
		get_tree().quit(0)
