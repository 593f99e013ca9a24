"""What the generators of the board's sheet share."""
