import Skarn.Ui

// Everything that the window shows, apart from the views of the UI manager.
GameCanvas { }
