# One peer object: a per-frame callback doing trivial work and a loop waking every half second.
extends Node

var ticks = 0
var timeouts = 0


func _ready():
	_loop()


func _process(_delta):
	ticks += 1


func _loop():
	while true:
		yield(get_tree().create_timer(0.5), "timeout")
		timeouts += 1
